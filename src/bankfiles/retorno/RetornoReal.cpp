/*
 * Reads a CNAB 240 return of bank 356 as a confirmation of payments, whatever codes its lines
 * hold. Each A, J, O or N detail is matched by its payment number, and the shared cnab240
 * functions fill the row from the positions set in Layout. The legend and the kind of return are
 * fixed before the loop, so the details affect the rows alone.
 */
#include "src/bankfiles/retorno/RetornoReal.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG #7967*/");

cnab240::LayoutDetalhe Layout()
{
    cnab240::LayoutDetalhe layout;
    layout.a.valorDocumento = 120;
    // Document and paid amounts share one field, so both columns show the same figure.
    layout.a.valorPagamento = 120;
    layout.a.dataPagamento = 94;  // the same field as the due date
    return layout;
}

}  // namespace

ResultadoLeitura LeRetornoReal(ContextoLeitura& contexto)
{
    if (auto recusa = cnab240::ConfereArquivo(contexto.arquivo, QStringLiteral("356")))
        return ResultadoLeitura::Recusado(*recusa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    resultado.confirmacaoAgendamento = 0;
    resultado.legenda = kLegendaPagamentos;
    const cnab240::LayoutDetalhe layout = Layout();
    const auto& registros = contexto.arquivo.Registros();
    QString formaLancamento;
    int contador = 0;
    // The file header is passed over before the details.
    for (size_t i = 1; i < registros.size(); ++i) {
        const Registro& registro = registros[i];
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            // Kept for the details that follow, until the next batch header.
            formaLancamento = NumeroDoCampo(registro, 12, 2);
            continue;
        }
        const QString segmento = cnab240::Segmento(registro);
        const bool examinado = segmento == u'A' || segmento == u'J' || segmento == u'O' || segmento == u'N';
        if (tipo != cnab240::kDetalhe || !examinado)
            continue;

        const QString numeroPagamento = registro.Campo(cnab240::InicioChave(layout, segmento), 20);
        std::optional<ItemPagamento> item;
        // A payment number that gives no numeric key leaves item empty: the line gets no row but
        // is still counted.
        if (const auto chave = ChaveNumerica(numeroPagamento))
            item = contexto.itens.Eletronico(kMarca, *chave);
        if (item) {
            LinhaResultado linha;
            linha.Numero(Coluna::ID, contador + 1);
            const cnab240::CampoData pagamento = cnab240::PreencheDetalhe(registro, segmento, layout, linha);
            linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            cnab240::EscreveComuns(registro, *item, formaLancamento, linha);
            // A zeroed payment date means no situation is written for the row.
            if (!pagamento.Zerado(false)) {
                const QString ir1 = cnab240::Ocorrencia(registro, 1);
                // Only the first occurrence decides: a line with "00" in second place after some
                // other code is passed on as not accepted.
                cnab240::Situacao(registro, pagamento, ir1 == QLatin1String("00") || ir1 == QLatin1String("BD"), linha);
            }
            resultado.linhas.push_back(std::move(linha));
        }
        ++contador;
    }
    // Processing is enabled even when no row was built.
    resultado.processaHabilitado = true;
    return resultado;
}

}  // namespace korva::retorno
