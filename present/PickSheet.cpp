// PickSheet: being written
