-- The account and cost object of a purchase request, which split the cost
-- of a direct-application item of an imported invoice.
ALTER TABLE korva_mat.solicitacao_compra
    ADD COLUMN IF NOT EXISTS codigo_empenho      varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
