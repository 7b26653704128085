-- A settlement stores the report of each cancellation write-off on its
-- workflow row when the company asks for approval of such write-offs.
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS aprovacao_liq_cancel_receber numeric(1) DEFAULT 0;
ALTER TABLE korva_ger.recebimento_fatura_wf ADD COLUMN IF NOT EXISTS relatorio_liquidacao bytea;
