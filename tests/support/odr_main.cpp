// The program that compares the types of all files: it is linked, never run.

int main() {
    return 0;
}
