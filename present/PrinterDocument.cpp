// PrinterDocument: being written
