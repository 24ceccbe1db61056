// Entry point of the `sudoku` program; the frame loop host lands here.
int main() { return 0; }
