// Placeholder until the first utilities land.
namespace common::parser {}
