// A lower layer that calls into the layer above it.
int higherAnswer();
int lowerAnswer() { return higherAnswer() + 1; }
