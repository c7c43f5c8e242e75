// ResultLabels: being written
