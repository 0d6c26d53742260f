// Placeholder so that the board library exists before its windows land.
namespace trickmere {
int BoardPlaceholder() { return 0; }
}
