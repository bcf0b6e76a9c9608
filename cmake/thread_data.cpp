// Linked into every program. When all thread-local data starts as zero, mold 1.10 can begin the read-only segment on
// a page that is not mapped, and the loader then refuses the program. One variable that is not zero prevents it.
[[gnu::used]] static thread_local int t_notZero = 1;
