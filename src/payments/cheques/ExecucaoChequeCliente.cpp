/*
 * Carries one cheque print run from the number range to the shortened list. ExecutaImpressao
 * checks the range, asks what to print and lets ListaChequesCliente::Numera number the cheques,
 * with ImprimeFaces called back inside Numera's transaction. Backs and copies come afterwards and
 * reread the list, so the run's cheques are taken off it as the last step. A refused range or a
 * number conflict comes back as text in the result; an unknown bank leaves as an exception.
 */
#include "src/payments/cheques/ExecucaoChequeCliente.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/payments/cheques/SQLChequeCliente.h"
#include "src/records/banking/MovimentoBancario.h"

namespace korva::pagamento::cheques {

using platform::ui::mbYesNo;
using platform::ui::MessageDlg;
using platform::ui::mrYes;
using platform::ui::mtConfirmation;
using platform::ui::mtError;

namespace {

// The faces were not sent: the run's numbers are undone with it.
struct FacesNaoEnviadas {};

// An answer other than mrYes counts as no.
bool Pergunta(const char* texto)
{
    return MessageDlg(QString::fromUtf8(texto), mtConfirmation, mbYesNo) == mrYes;
}

LayoutChequeBanco LayoutOuFalha(qint64 codigoBanco)
{
    const auto layout = LayoutDoBanco(codigoBanco);
    if (!layout)
        throw platform::Exception(QStringLiteral("Banco Inexistente !"));
    return *layout;
}

}  // namespace

bool ImprimeFaces(platform::dotmatrix::TRDprint& impressora, const PedidoImpressao& pedido,
                  const std::vector<ChequeLista>& cheques)
{
    if (cheques.empty())
        return false;
    // Looked up before the printer is opened, so an unknown bank raises its exception with no job
    // begun.
    const LayoutChequeBanco layout = LayoutOuFalha(pedido.codigoBanco);
    AjustaPagina(impressora, layout, true);
    impressora.Abrir();
    impressora.Setup();
    // Set again after Setup, so the bank's page sizes are the last ones applied before the faces
    // are placed.
    AjustaPagina(impressora, layout, true);
    std::vector<FaceCheque> faces;
    for (const ChequeLista& c : cheques)
        faces.push_back({c.valor, c.nominal, c.data, ImprimeValorNumerico(c.sequencialMovimento)});
    ColocaFaces(impressora, layout, pedido.cidade, faces);
    // The result decides the numbering: on false the callback in ExecutaImpressao throws, and
    // Numera does not reach its Commit.
    return impressora.Fechar();
}

bool ImprimeVersos(platform::dotmatrix::TRDprint& impressora, qint64 codigoBanco, const std::vector<ChequeLista>& listados)
{
    const LayoutChequeBanco layout = LayoutOuFalha(codigoBanco);
    std::vector<QString> listas;
    for (const ChequeLista& c : listados)
        listas.push_back(ListaTitulosVerso(TitulosDoCheque(c.sequencialMovimento)));
    AjustaPagina(impressora, layout, false);
    impressora.Abrir();
    impressora.Setup();
    AjustaPagina(impressora, layout, false);
    ColocaVersos(impressora, layout, listas);
    return impressora.Fechar();
}

void ImprimeCopias(platform::dotmatrix::PrintSink& destino, const PedidoImpressao& pedido,
                   const std::vector<ChequeLista>& listados, const std::function<std::optional<int>()>& numeroCopia)
{
    const std::optional<int> digitado = numeroCopia ? numeroCopia() : std::nullopt;
    if (!digitado)
        return;
    // Holds the last number used, so it starts one below the number typed. With 5 typed and three
    // cheques of which the second has no copy, the first gets 5 and the third gets 6.
    int numero = *digitado - 1;
    std::vector<CopiaCheque> copias;
    for (const ChequeLista& c : listados) {
        auto copia = CopiaDoMovimento(c.sequencialMovimento, pedido.codigoBanco, pedido.agencia, numero + 1, c.valor);
        if (!copia)
            continue;  // nothing to copy: takes no number
        ++numero;
        copias.push_back(std::move(*copia));
    }
    EnviaCopias(destino, copias);
}

ResultadoImpressao ExecutaImpressao(ListaChequesCliente& lista, const PedidoImpressao& pedido,
                                    platform::dotmatrix::TRDprint& impressora, platform::dotmatrix::PrintSink& copias,
                                    const AcoesImpressao& acoes)
{
    ResultadoImpressao resultado;
    resultado.recusa = RecusaNumeracao(pedido.inicial, pedido.final);
    if (!resultado.recusa.isEmpty()) {
        MessageDlg(resultado.recusa, mtError, platform::ui::mbOK);
        return resultado;
    }
    // The answer also decides where the numbers go: without faces Numera writes them on the list
    // and leaves the movements untouched.
    const bool faces = Pergunta("Deseja imprimir o(s) cheque(s) ?");
    try {
        resultado.numerados = lista.Numera(pedido.sequencialConta, pedido.inicial, pedido.final, faces,
                                           [&](const std::vector<ChequeLista>& cheques) {
                                               // Throwing is how the callback stops Numera ahead of
                                               // its Commit. The assignment to numerados does not
                                               // happen then, so it stays empty.
                                               if (!ImprimeFaces(impressora, pedido, cheques))
                                                   throw FacesNaoEnviadas{};
                                           });
    } catch (const FacesNaoEnviadas&) {
        return resultado;
    } catch (const korva::registros::ChequeJaNumerado& recusa) {
        // Another user's numbering came first: nothing was numbered.
        resultado.recusa = recusa.Message();
        MessageDlg(resultado.recusa, mtError, platform::ui::mbOK);
        return resultado;
    }
    if (Pergunta("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")) {
        // Read again after Numera to get the new numbers. It holds what the account still has
        // listed, which can be more cheques than the run's range covered.
        const auto listados = lista.Lista(pedido.sequencialConta);
        if (!listados.empty())
            ImprimeVersos(impressora, pedido.codigoBanco, listados);
    }
    if (Pergunta("Deseja imprimir a(s) cópia(s) de cheque(s) ?")) {
        const auto listados = lista.Lista(pedido.sequencialConta);
        if (!listados.empty())
            ImprimeCopias(copias, pedido, listados, acoes.numeroCopia);
    }
    std::vector<qint64> chaves;
    for (const ChequeLista& c : resultado.numerados)
        chaves.push_back(c.sequencialMovimento);
    if (Pergunta("Deseja imprimir a relação de cheques emitidos ?") && acoes.relacao)
        acoes.relacao(chaves);
    // Has to come last: Lista returns rows with imprime = 1, so the backs and copies above would
    // miss the run's cheques if they were marked earlier.
    lista.TiraDaLista(chaves);
    return resultado;
}

}  // namespace korva::pagamento::cheques
