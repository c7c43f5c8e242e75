// NumberText: being written
