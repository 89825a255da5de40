// The application's identity.
namespace app {
const char* const kApplicationName = "Kelvand";
}
