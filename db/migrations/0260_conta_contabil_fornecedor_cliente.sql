-- The ledger account of a supplier and of a customer: the issued-cheque list
-- prints the one of each paid title's payee.

ALTER TABLE korva_mat.fornecedor
    ADD COLUMN codigo_conta_contabil numeric;

ALTER TABLE korva_fin.cliente
    ADD COLUMN codigo_conta_contabil numeric;
