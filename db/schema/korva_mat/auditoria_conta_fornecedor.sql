-- Each rewrite of a supplier's bank account or PIX key from a payment
-- modality, with the values before and after, written in the same
-- transaction as the rewrite.
CREATE TABLE korva_mat.auditoria_conta_fornecedor (
    id_auditoria_conta_fornecedor  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    codigo_fornecedor              numeric NOT NULL,
    usuario                        varchar(60) NOT NULL DEFAULT session_user,
    data_hora                      timestamp(0) NOT NULL,
    -- 'C': bank account; 'P': PIX key.
    tipo                           varchar(1) NOT NULL CHECK (tipo IN ('C', 'P')),
    valores_anteriores             jsonb NOT NULL,
    valores_novos                  jsonb NOT NULL
);

CREATE INDEX auditoria_conta_fornecedor_fornecedor ON korva_mat.auditoria_conta_fornecedor (codigo_fornecedor);
