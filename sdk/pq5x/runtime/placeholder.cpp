// Translation unit kept so the library builds before its first objects land.
