// Placeholder until this area has sources of its own; delete it with the first one.
