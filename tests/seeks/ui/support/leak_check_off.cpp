// Widget tests do not hunt leaks (Qt keeps its caches for the process); this program also starts
// Qt's media backend, whose PulseAudio client keeps its context until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
