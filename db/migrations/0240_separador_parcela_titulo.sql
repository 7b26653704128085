-- The separator between a title receivable number's prefix, instalment and
-- suffix, per company.

ALTER TABLE korva_fin.parametros
    ADD COLUMN separador_sufixo_parcela varchar(5);
