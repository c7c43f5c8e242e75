// CupsDestination: being written
