-- The titles this connection is settling; statements name it unqualified.
CREATE OR REPLACE VIEW public.work_recebimento AS
    SELECT sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa, data, valor_bruto,
           acrescimo1, acrescimo2, desconto1, desconto2, acrescimos, descontos, valor_liquido,
           conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
      FROM korva_fin.work_recebimento_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
GRANT SELECT, INSERT, UPDATE, DELETE ON public.work_recebimento TO korva_user;
