-- Cost rows of an imported freight document: the category's account, cost
-- object and whether the referenced invoice's stock accounts are taken; the
-- stock account of a material family's group.
ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado numeric(1),
    ADD COLUMN IF NOT EXISTS empenho_frete                numeric,
    ADD COLUMN IF NOT EXISTS objeto_custo_frete           numeric;
ALTER TABLE korva_mat.grupo_conta_contabil
    ADD COLUMN IF NOT EXISTS codigo_familia numeric,
    ADD COLUMN IF NOT EXISTS conta_estoque  numeric;
