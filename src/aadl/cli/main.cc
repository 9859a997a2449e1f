// Entry point of brenhold.
int main() { return 0; }
