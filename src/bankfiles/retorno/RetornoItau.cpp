/*
 * Reads a CNAB 240 return of bank 341 and finds out from its details, not from its header, what
 * the file confirms. Layout gives the field positions that the shared cnab240 functions use to
 * locate the key and fill the row for segments A, J, O and N. While rows are built, two flags
 * remember whether a paid line and a refused scheduling were seen, and the result is settled from
 * them after the loop.
 */
#include "src/bankfiles/retorno/RetornoItau.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG# 7327*/");

cnab240::LayoutDetalhe Layout()
{
    cnab240::LayoutDetalhe layout;
    layout.a.valorDocumento = 120;
    layout.j.valorDocumento = 100;
    layout.o.fornecedor = 66;
    layout.o.bancoComConta = QStringLiteral("341");
    layout.o.valores = 122;
    layout.o.vencimento = 96;
    layout.o.pagamento = 137;
    layout.n.fornecedor = 166;
    layout.n.valorDocumento = 44;
    layout.n.valorPagamento = 86;
    // Due date and payment date of segment N are read from the same field.
    layout.n.vencimento = 100;
    layout.n.pagamento = 100;
    layout.chaves.o = 175;
    layout.chaves.n = 196;
    return layout;
}

}  // namespace

ResultadoLeitura LeRetornoItau(ContextoLeitura& contexto)
{
    if (auto recusa = cnab240::ConfereArquivo(contexto.arquivo, QStringLiteral("341")))
        return ResultadoLeitura::Recusado(*recusa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    const cnab240::LayoutDetalhe layout = Layout();
    const auto& registros = contexto.arquivo.Registros();
    QString formaLancamento;
    int contador = 0;
    bool pagamentoVisto = false;
    bool agendamentoRecusado = false;
    // Index 0 is the file header. With no records the loop does not run, and both flags stay
    // false.
    for (size_t i = 1; i < registros.size(); ++i) {
        const Registro& registro = registros[i];
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            formaLancamento = NumeroDoCampo(registro, 12, 2);
            continue;
        }
        const QString segmento = cnab240::Segmento(registro);
        const bool examinado = segmento == u'A' || segmento == u'J' || segmento == u'O' || segmento == u'N';
        if (tipo != cnab240::kDetalhe || !examinado)
            continue;

        // The caption follows the last line examined.
        const bool pago = cnab240::AlgumaOcorrencia(registro, QStringLiteral("00"));
        // Set before the lookup, so a line that matches no item still changes the caption and can
        // mark the file as a confirmation of payments.
        resultado.legenda = pago ? kLegendaPagamentos : kLegendaAgendamento;
        pagamentoVisto = pagamentoVisto || pago;

        const QString numeroPagamento = registro.Campo(cnab240::InicioChave(layout, segmento), 20);
        std::optional<ItemPagamento> item;
        if (const auto chave = ChaveNumerica(numeroPagamento))
            item = contexto.itens.Eletronico(kMarca, *chave);
        if (item) {
            LinhaResultado linha;
            linha.Numero(Coluna::ID, contador + 1);
            const cnab240::CampoData pagamento = cnab240::PreencheDetalhe(registro, segmento, layout, linha);
            linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            cnab240::EscreveComuns(registro, *item, formaLancamento, linha);
            if (!pagamento.Zerado(false)) {
                // Either code may stand anywhere among the line's occurrences, not just first.
                const bool aceito = pago || cnab240::AlgumaOcorrencia(registro, QStringLiteral("BD"));
                cnab240::Situacao(registro, pagamento, aceito, linha);
                // Counts only matched lines whose payment date is not zeroed.
                agendamentoRecusado = agendamentoRecusado || !aceito;
            }
            resultado.linhas.push_back(std::move(linha));
        }
        ++contador;
    }
    // One paid line makes it a confirmation of payments; a confirmation of
    // schedulings needs processing only for its refusals.
    resultado.confirmacaoAgendamento = pagamentoVisto ? 0 : 1;
    // With "BD" on each matched, dated line and no "00", confirmacaoAgendamento is 1 and
    // processing stays off. A single "00" gives 0 and turns it on, even beside "BD" lines.
    resultado.processaHabilitado = pagamentoVisto || agendamentoRecusado;
    return resultado;
}

}  // namespace korva::retorno
