#pragma once

#include <QtGlobal>

namespace platform::db {
class DataSet;
}
namespace platform::dotmatrix {
class TRDprint;
}

// Where each pre-printed boleto form takes its texts: fixed texts and fields
// of the host's title row at fixed rows and columns; the bank's own data is
// printed on the form already.
namespace korva {

struct LayoutBoleto {
    // Printer settings made before the document is opened; nullptr keeps the host's.
    void (*Prepara)(platform::dotmatrix::TRDprint& impressora);
    // One boleto on the current page, for the title row and its bank number.
    void (*Imprime)(platform::dotmatrix::TRDprint& impressora, const platform::db::DataSet& titulo, qint64 numero);
};

extern const LayoutBoleto kLayoutMeskol;
extern const LayoutBoleto kLayoutBancoDoBrasil;
extern const LayoutBoleto kLayoutBradesco;
extern const LayoutBoleto kLayoutCredinosp;
extern const LayoutBoleto kLayoutReal;

}  // namespace korva
