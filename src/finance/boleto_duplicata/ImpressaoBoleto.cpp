/*
 * Prints a set of titles as one printer job, a page per title, and records the boleto numbers
 * afterwards. The public functions differ only in the layout they pass to ImprimeBoletos, which
 * applies the layout's settings, opens the job, prints, shows the dialog and closes. Key and
 * number pairs are collected during printing and saved only when the dialog was confirmed and the
 * job closed successfully.
 */
#include "src/finance/boleto_duplicata/ImpressaoBoleto.h"

#include "platform/db/DataSet.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/finance/boleto_duplicata/LayoutsBoleto.h"
#include "src/finance/boleto_duplicata/TitulosImpressos.h"

#include <vector>

namespace korva {

namespace {

void ImprimeBoletos(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora,
                    const LayoutBoleto& layout)
{
    Titulos.Open();
    // Read once from the first row; later numbers are counted here and not taken from the dataset.
    qint64 numero = Titulos.FieldByName("numero_primeiro_boleto")->AsLargeInt();
    Titulos.First();
    if (layout.Prepara)
        layout.Prepara(Impressora);
    // Opened after Prepara, because the page settings must be in place before the document starts.
    Impressora.Abrir();

    std::vector<BoletoImpresso> boletos;
    while (!Titulos.Eof()) {
        layout.Imprime(Impressora, Titulos, numero);
        boletos.push_back(
            {Titulos.FieldByName("sequencial_titulo_receber")->AsLargeInt(), numero});
        Titulos.Next();
        // With a first number of 500, three titles get 500, 501 and 502 in dataset order.
        ++numero;
        // Breaks the page only between titles, so three boletos need two breaks and no blank form
        // follows the last.
        if (!Titulos.Eof())
            Impressora.Novapagina();
    }

    // The numbers are the ones on paper: recorded only once the job went out.
    const bool confirmado = Impressora.Setup();
    // Called after a cancelled dialog as well, so the job is closed either way.
    const bool impresso = Impressora.Fechar();
    if (confirmado && impresso)
        RegistraBoletosImpressos(boletos);
}

}  // namespace

void ImprimeBoletoMeskol(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora)
{
    ImprimeBoletos(Titulos, Impressora, kLayoutMeskol);
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora)
{
    ImprimeBoletos(Titulos, Impressora, kLayoutBancoDoBrasil);
}

void ImprimeBoletosNotaSaidaBradesco(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora)
{
    ImprimeBoletos(Titulos, Impressora, kLayoutBradesco);
}

void ImprimeBoletosNotaSaidaCredinosp(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora)
{
    ImprimeBoletos(Titulos, Impressora, kLayoutCredinosp);
}

void ImprimeBoletosNotaSaidaReal(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora)
{
    ImprimeBoletos(Titulos, Impressora, kLayoutReal);
}

}  // namespace korva
