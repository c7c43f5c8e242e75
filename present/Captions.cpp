// Captions: being written
