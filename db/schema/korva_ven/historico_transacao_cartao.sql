-- Card transactions of a sales order (operation 'F': pre-authorisation).
CREATE TABLE korva_ven.historico_transacao_cartao (
    id_historico_transacao  numeric PRIMARY KEY,
    sequencial_pedido       numeric NOT NULL,
    operacao                varchar(1),
    data_transacao          timestamp(0),
    vigencia_autorizacao    timestamp(0),
    valor                   numeric(15,2),
    status                  numeric(2),
    bandeira                varchar(30),
    codigo_autorizacao      varchar(30),
    cnpj_credenciadora      varchar(14)
);
