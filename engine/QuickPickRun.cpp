// placeholder until the run lands
