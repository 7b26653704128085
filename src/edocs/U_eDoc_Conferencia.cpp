// The conference copies of the documents the print and preview actions put
// under key 5: NF-e (Relatorio) and NFS-e (RelatorioNFSe).
#include "src/edocs/U_eDoc.h"

#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"
#include "src/edocs/conferencia/RelatorioConferenciaNFSe.h"

namespace {

// Same fallback as SaidaDosRelatorios, but for the output the conference copies receive; a null
// pointer means the default one.
korva::edoc::comprovantes::SaidaRelatorio& Saida(korva::edoc::comprovantes::SaidaRelatorio* escolhida)
{
    return escolhida ? *escolhida : korva::edoc::comprovantes::SaidaPadrao();
}

}  // namespace

// True means the report was handed to the output; false means Prepara() refused and nothing was
// sent.
bool TF_eDoc::imprimeConferencia(bool Visualiza)
{
    korva::edoc::conferencia::RelatorioConferencia Relatorio;
    if (!Relatorio.Prepara())
        return false;
    Saida(SaidaConferencia).Envia(Relatorio.Relatorio(), Visualiza, this);
    return true;
}

bool TF_eDoc::temConferenciaNFe()
{
    korva::edoc::conferencia::RelatorioConferencia Relatorio;
    return Relatorio.TemNotas();
}

// The heading is set before Prepara(). QStringList::value() gives an empty text for a missing
// position, so a list with fewer than three lines is accepted. The last argument of Envia is about
// preview, hence the negated NaImpressora.
void TF_eDoc::conferenciaNFe(const QStringList& Cabecalho, bool NaImpressora)
{
    korva::edoc::conferencia::RelatorioConferencia Relatorio;
    Relatorio.DefineCabecalho(Cabecalho.value(0), Cabecalho.value(1), Cabecalho.value(2));
    if (!Relatorio.Prepara())
        return;
    Saida(SaidaConferencia).Envia(Relatorio.Relatorio(), !NaImpressora, this);
}

// Situacao is optional and is written only when the result is true; on false the caller's text
// keeps its old value.
bool TF_eDoc::temConferenciaNFSe(QString* Situacao)
{
    korva::edoc::conferencia::RelatorioConferenciaNFSe Relatorio;
    if (!Relatorio.TemNotas())
        return false;
    if (Situacao)
        *Situacao = Relatorio.Situacao();
    return true;
}

void TF_eDoc::conferenciaNFSe()
{
    korva::edoc::conferencia::RelatorioConferenciaNFSe Relatorio;
    if (!Relatorio.Prepara())
        return;
    Saida(SaidaConferencia).Envia(Relatorio.Relatorio(), true, this);
}
