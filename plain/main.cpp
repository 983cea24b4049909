// main.cpp: placeholder until the stdio front end lands.
int main() { return 0; }
