// The smallest C++ program: its peak resident size is the least any C++ process
// linked against the standard library can have, the baseline for a small conversion.
int main() {}
