#pragma once

#include "src/records/settlement/ChequeRecebido.h"

#include <QString>
#include <QVariant>

#include <optional>

// What the cheque dialog of a settlement reads.
namespace korva::liquidacao::cheque::sql {

struct ConfiguracaoCheque {
    bool utilizaLeitor = false;   // config_korva.utiliza_leitor_cheque = 1
    bool alteraEmissao = false;   // config_korva.alterar_emissao_cheque = 1
};
ConfiguracaoCheque LeConfiguracao();

struct Descrito {
    qint64 sequencial = 0;
    QString codigo;
    QString descricao;
};
// The kind a new cheque starts with (korva_fin.parametros.sequencial_especie_cheque).
std::optional<Descrito> EspecieDoCheque(qint64 empresa);
// The cost object of a title receivable; none when it has none.
std::optional<Descrito> ObjetoCustoDoTitulo(qint64 tituloReceber);

std::optional<qint64> SequencialAgencia(const std::optional<qint64>& banco, const QString& agencia);
std::optional<qint64> SequencialEspecie(const QString& codigoEspecie);

// Bank, branch, account and number compared as numbers (a text that is no
// number matches nothing).
bool ChequeCadastradoNaEmpresa(qint64 empresa, const korva::registros::liquidacao::ChequeRecebido& c);
bool ChequeRepetidoNoTipo(const korva::registros::liquidacao::ChequeRecebido& c);

QString NomeBanco(const QVariant& banco);
QString DescricaoEspecie(const QString& codigo);
QString RazaoSocialCliente(const QVariant& cliente);
QString DescricaoObjetoCusto(const QVariant& objeto);

// The texts of the lookups.
QString TextoPesquisaBanco();
QString TextoPesquisaEspecie();
QString TextoPesquisaCliente();
QString TextoPesquisaObjetoCusto();

}  // namespace korva::liquidacao::cheque::sql
