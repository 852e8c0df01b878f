// both returns 42: lowerAnswer adds one to the 41 from higherAnswer.
int lowerAnswer();
int higherAnswer() { return 41; }
int both() { return lowerAnswer(); }
