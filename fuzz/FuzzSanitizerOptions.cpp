// AddressSanitizer keeps freed memory in quarantine and, by default, hands
// the free pages of its allocator back to the system every few seconds.
// A harness frees as much as it allocates on every input, so those pages
// are asked for again at once: the round trips (page faults, and page-table
// flushes on every processor) cost about half the run. Keeping the pages
// leaves the quarantine, and so the finding of a use after free, as it was.
extern "C" const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}
