-- What a title receivable is worth at a date (the server clock when none is
-- given): its open value and, once past due, its fine and the daily interest
-- for each day late. Nothing once written off.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_atualizado_titulo(r, p_data)
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber, korva.agora())
$$;
