// The build step that packs resource files into the library: each file is
// compressed into one zlib stream and written, with its URI and both sizes,
// into four parallel tables that the given header declares, named
// <prefix>Data, <prefix>Uris, <prefix>PackedSizes and <prefix>UnpackedSizes
// (see resources/BuiltInSchemas.hpp).
//
//   kamso_resource_packer <output.cpp> <header> <prefix> <uri> <file> [<uri> <file> ...]
//
// Exits 1 with a message on stderr when a file cannot be read or packed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

struct Resource {
  std::string uri;
  std::vector<unsigned char> packed;
  std::size_t unpackedSize = 0;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The highest level, so the stream starts with the header bytes 78 DA.
std::vector<unsigned char> pack(const std::string& text, const std::string& path) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<unsigned char> packed(size);
  if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot pack " + path);
  }
  packed.resize(size);
  return packed;
}

// The URI goes into a C++ literal unescaped, so it may hold only printable
// ASCII other than quote and backslash.
void requirePlainUri(const std::string& uri) {
  for (const char c : uri) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
      throw std::runtime_error("URI needs escaping: " + uri);
    }
  }
}

void requireTableSize(std::size_t size, const std::string& what) {
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    throw std::runtime_error(what + " exceeds the 32-bit size of the tables");
  }
}

// The header and the prefix go into the source unescaped, as the URIs do.
std::string source(const std::vector<Resource>& resources, const std::string& header, const std::string& prefix) {
  std::ostringstream out;
  out << "// Generated at build time by kamso_resource_packer (resources/packer); not edited by hand.\n"
         "#include \""
      << header << "\"\n\nnamespace vimo::kamso::resources {\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    out << "// " << resources[i].uri << "\nconst unsigned char kPacked" << i << "[] = {";
    for (std::size_t b = 0; b < resources[i].packed.size(); ++b) {
      out << (b % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(resources[i].packed[b]) << ",";
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\nconst unsigned char* const " << prefix << "Data[] = {";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    out << "kPacked" << i << ", ";
  }
  out << "nullptr};\n\nconst char* const " << prefix << "Uris[] = {";
  for (const Resource& resource : resources) {
    out << "\"" << resource.uri << "\", ";
  }
  out << "nullptr};\n\nconst std::uint32_t " << prefix << "PackedSizes[] = {";
  for (const Resource& resource : resources) {
    out << resource.packed.size() << "u, ";
  }
  out << "0u};\n\nconst std::uint32_t " << prefix << "UnpackedSizes[] = {";
  for (const Resource& resource : resources) {
    out << resource.unpackedSize << "u, ";
  }
  out << "0u};\n\n}  // namespace vimo::kamso::resources\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s <output.cpp> <header> <prefix> <uri> <file> [<uri> <file> ...]\n", argv[0]);
    return 1;
  }
  try {
    const std::string header = argv[2];
    const std::string prefix = argv[3];
    requirePlainUri(header);
    requirePlainUri(prefix);
    std::vector<Resource> resources;
    for (int i = 4; i + 1 < argc; i += 2) {
      Resource resource;
      resource.uri = argv[i];
      requirePlainUri(resource.uri);
      const std::string text = readFile(argv[i + 1]);
      requireTableSize(text.size(), argv[i + 1]);
      resource.unpackedSize = text.size();
      resource.packed = pack(text, argv[i + 1]);
      requireTableSize(resource.packed.size(), argv[i + 1]);
      resources.push_back(std::move(resource));
    }
    const std::string text = source(resources, header, prefix);
    // Only a changed text touches the output, so nothing rebuilds needlessly.
    std::ifstream existing(argv[1], std::ios::binary);
    if (existing && std::string(std::istreambuf_iterator<char>(existing), std::istreambuf_iterator<char>()) == text) {
      return 0;
    }
    existing.close();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      throw std::runtime_error(std::string("cannot write ") + argv[1]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
