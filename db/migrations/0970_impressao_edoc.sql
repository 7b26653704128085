-- E-document print: the cancelled stamp printed locally, and PDF printing
-- instead of the manager's printer, per company.
ALTER TABLE korva_ven.parametros ADD COLUMN nfe_tarja_cancelada numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN imprime_documento_pdf numeric(1) DEFAULT 0;
