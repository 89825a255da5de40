// Kelvand: the desktop entry point.
int main() {
    return 0;
}
