// SheetRenderer: being written
