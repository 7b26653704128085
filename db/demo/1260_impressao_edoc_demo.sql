-- E-document print: company 1 prints the cancelled stamp locally on the
-- manager's printer path; company 2 prints its invoices from their PDF files.
UPDATE korva_ven.parametros SET nfe_tarja_cancelada = 1 WHERE codigo_empresa = 1;
UPDATE korva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 2;
