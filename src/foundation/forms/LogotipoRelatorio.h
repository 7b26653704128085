#pragma once

namespace platform::report {
class Band;
class ImageElement;
}  // namespace platform::report

namespace korva {

// The company's logo in a report's page header, read once, when the first page
// is laid out; a picture that cannot be read leaves the box empty.
platform::report::ImageElement& LogotipoEmpresaNoCabecalho(platform::report::Band& cabecalho);

}  // namespace korva
