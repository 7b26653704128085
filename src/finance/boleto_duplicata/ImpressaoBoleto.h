#pragma once

namespace platform::db {
class DataSet;
}
namespace platform::dotmatrix {
class TRDprint;
}

// Pre-printed boletos of outgoing-invoice titles, one per title, on the host's
// dot-matrix printer. The host's dataset holds the titles in printing order
// with numero_primeiro_boleto (on its first row), sequencial_titulo_receber
// and the columns of the layout. Titles are numbered from
// numero_primeiro_boleto and marked printed only when the print goes out:
// a cancelled print dialog uses up no number.
namespace korva {

void ImprimeBoletoMeskol(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);
void ImprimeBoletosNotaSaidaBancoDoBrasil(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);
void ImprimeBoletosNotaSaidaBradesco(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);
void ImprimeBoletosNotaSaidaCredinosp(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);
void ImprimeBoletosNotaSaidaReal(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);

}  // namespace korva
