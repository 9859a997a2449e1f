// Placeholder until the first utilities land.
namespace aadl::cli {}
