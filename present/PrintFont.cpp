// PrintFont: being written
