// Commands: being written
