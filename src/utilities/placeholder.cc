// Placeholder until the first utilities land.
namespace utilities {}
