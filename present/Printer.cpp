// Printer: being written
