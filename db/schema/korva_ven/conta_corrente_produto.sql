-- Stock movements of products (OPERACAO 'E' in, 'S' out); DOCUMENTO is the
-- key of the document that moved them.
CREATE TABLE korva_ven.conta_corrente_produto (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    sequencial_produto         numeric,
    codigo_almoxarifado        numeric,
    documento                  numeric,
    operacao                   varchar(1),
    quantidade                 numeric(15,4),
    quantidade2                numeric(15,4),
    id_pesagem_desossa         numeric,
    id_tipo_movimentacao       numeric
);

CREATE INDEX conta_corrente_produto_documento ON korva_ven.conta_corrente_produto (documento);
