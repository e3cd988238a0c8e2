// Removed once the intestacy sources land.
