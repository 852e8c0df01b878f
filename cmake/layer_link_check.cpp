// The program of each layer's link check: it links every object of one layer's library and the
// libraries below it, and nothing above, so that a call into a higher layer fails the link.
int main() { return 0; }
