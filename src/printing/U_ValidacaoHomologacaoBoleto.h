#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace platform::db {
class DataSet;
}

// An account's boleto configuration homologated with its bank, per collection
// kind. While the account is in homologation every checked boleto stores the
// current key (the enciphered configuration); once homologated each check
// compares its key with the stored one and writes one divergence row, the
// session's own, per changed field.
namespace korva::impressao::homologacao {

inline constexpr int kCamposChaveHomologacao = 58;

// The label written for each position of the key.
const std::array<const char*, kCamposChaveHomologacao>& RotulosChaveHomologacao();

// A column's text as its dataset shows it (numbers with the decimal comma).
using TextoColuna = std::function<QString(const QString& coluna)>;

// What the key is made of: the boleto row, the financial and the sales
// parameters, and three texts the boleto form prepared for the boleto.
struct FontesChave {
    TextoColuna boleto, financeiro, vendas;
    QString observacao;    // V_ObservacaoBoleto
    QString postoAgencia;  // V_PostoAgencia
    QString dadosAgencia;  // V_DadosAgenciaBoleto: six values joined by "|"
};

// The 58 values joined by "|".
QString MontaChaveHomologacaoBoleto(const FontesChave& fontes);

struct DivergenciaChave {
    QString campo, valorAntigo, valorNovo;
    bool operator==(const DivergenciaChave&) const = default;
};
struct ComparacaoChaves {
    QList<DivergenciaChave> divergencias;
    bool quantidadeAlterada = false;  // one row with the two separator counts, nothing else compared
};
inline constexpr const char* kRotuloQuantidadeAlterada = "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE";

// The stored and the current fields, position by position (exact text).
ComparacaoChaves ComparaChavesHomologacao(const QStringList& armazenados, const QStringList& atuais);

// The homologation row under check; empty outside a check.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    QVariant Homologado;
    QString Chave_boleto;
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};
const THomologacaoBoleto& HomologacaoBoletoAtual();

// Checks the boleto dataset's current row. The fontes' boleto texts are
// read from that row.
void ValidaChaveHomologacaoBoleto(const platform::db::DataSet& boleto, const FontesChave& fontes);

// Whether the session's last check left any divergence.
bool ExisteDivergenciaHomologacao();

// The column's text as a dataset shows it, for FontesChave.
QString TextoDoCampoChave(const platform::db::DataSet& dados, const QString& coluna);

}  // namespace korva::impressao::homologacao
