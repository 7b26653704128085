// Linked with every object of the foundation's core and nothing but Qt Core.
int main() { return 0; }
