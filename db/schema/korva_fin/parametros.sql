-- Financial parameters per company.
CREATE TABLE korva_fin.parametros (
    codigo_empresa                 numeric PRIMARY KEY,
    -- Not 0: titles are approved when the invoice closes, so reopening ignores approvals.
    aprova_titulo_fechamento_nota  numeric(1) DEFAULT 0,
    -- 1: the creator of a title may approve it.
    permite_aprovacao_criador      numeric(1) DEFAULT 0
);
